// The live view's page, made at build time from page.html beside this file.
#pragma once

namespace dsview {
namespace platform {

extern const char kWebPage[];

}  // namespace platform
}  // namespace dsview
