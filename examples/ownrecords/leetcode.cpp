// LeetCode's ListNode and TreeNode, shown as they are. Reads integers up
// to -1: shows them as a list, the list reversed, and the binary search
// tree that inserting them in turn builds.
//   input: 50 30 70 20 40 60 80 35 -1
#include <dsview/show.h>

#include <iostream>
#include <vector>

struct ListNode {
    int val;
    ListNode *next;
    ListNode(int x) : val(x), next(nullptr) {}
};

struct TreeNode {
    int val;
    TreeNode *left;
    TreeNode *right;
    TreeNode(int x) : val(x), left(nullptr), right(nullptr) {}
};

ListNode *reverseList(ListNode *head) {
    ListNode *prev = nullptr;
    while (head) {
        ListNode *next = head->next;
        head->next = prev;
        prev = head;
        head = next;
    }
    return prev;
}

TreeNode *insertIntoBST(TreeNode *root, int val) {
    if (!root) return new TreeNode(val);
    if (val < root->val)
        root->left = insertIntoBST(root->left, val);
    else
        root->right = insertIntoBST(root->right, val);
    return root;
}

void freeTree(TreeNode *root) {
    if (!root) return;
    freeTree(root->left);
    freeTree(root->right);
    delete root;
}

int main() {
    std::vector<int> values;
    for (int x; std::cin >> x && x != -1;) values.push_back(x);
    ListNode dummy(0);
    ListNode *tail = &dummy;
    TreeNode *root = nullptr;
    for (int v : values) {
        tail = tail->next = new ListNode(v);
        root = insertIntoBST(root, v);
    }
    ListNode *head = dummy.next;
    showList(head);
    head = reverseList(head);
    showList(head);
    showBiTree(root);
    while (head) {
        ListNode *next = head->next;
        delete head;
        head = next;
    }
    freeTree(root);
    return 0;
}
