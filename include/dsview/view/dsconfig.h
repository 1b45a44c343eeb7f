#pragma once
namespace dsview { class DsConfig { public: static int lineClr; static int textClr; static int nodeMinLen; /* ... */ }; }
