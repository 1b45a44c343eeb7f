#include "dsview/view/callstate.h"

namespace dsview {

namespace {
CallState* g_current = nullptr;
}  // namespace

CallState* CallState::current() { return g_current; }

CallState::Scope::Scope(CallState* state) : m_Previous(g_current) { g_current = state; }

CallState::Scope::~Scope() { g_current = m_Previous; }

}  // namespace dsview
