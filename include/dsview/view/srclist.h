// The ordered list of drawables a view draws. The list owns what is added
// to it; callers walk it with forEach and a plain function, so drawing a
// picture costs no allocation.
#pragma once

#include <cstddef>
#include <deque>
#include <memory>

#include "dsview/draw/dssrc.h"

namespace dsview {

class SrcList {
public:
    // Called once per element with the element's pointer and the extra
    // pointer handed to forEach. The pointer itself is read-only: the list
    // keeps ownership.
    using Visitor = void (*)(const PDsSrc& src, void* extra);

    SrcList() = default;
    SrcList(const SrcList&) = delete;
    SrcList& operator=(const SrcList&) = delete;

    // Appends a drawable made with new and takes it over.
    void add(PDsSrc src) { m_Items.emplace_back(src); }
    void add(std::unique_ptr<DsSrc> src) { m_Items.push_back(std::move(src)); }

    // Visits the elements first to last.
    void forEach(Visitor fn, void* extra) {
        for (const auto& item : m_Items) {
            const PDsSrc src = item.get();
            fn(src, extra);
        }
    }

    // Element i, counted from 0 in the order of adding.
    PDsSrc at(std::size_t i) const { return m_Items[i].get(); }

    std::size_t size() const { return m_Items.size(); }
    bool empty() const { return m_Items.empty(); }

private:
    // A deque, not a vector: a picture of millions of drawables grows by
    // blocks, with no spare half left over from the last doubling.
    std::deque<std::unique_ptr<DsSrc>> m_Items;
};

}  // namespace dsview
