// Where a chain of next links runs into a loop, found without memory of
// the nodes seen (Floyd's two pointers), so lists of millions of nodes cost
// nothing extra to check.
#pragma once

namespace dsview {

// The first node of the loop that the chain from head runs into, or null
// when the chain ends in a null link. For a circular list it is head.
template <typename Node>
const Node* findLoopStart(const Node* head) {
    const Node* slow = head;
    const Node* fast = head;
    while (fast != nullptr && fast->next != nullptr) {
        slow = slow->next;
        fast = fast->next->next;
        if (slow == fast) {
            // Restarting one pointer from head, both meet at the loop's start.
            slow = head;
            while (slow != fast) {
                slow = slow->next;
                fast = fast->next;
            }
            return slow;
        }
    }
    return nullptr;
}

}  // namespace dsview
