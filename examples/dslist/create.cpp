#include "create.h"

#include <cctype>
#include <climits>
#include <cstdio>
#include <cstdlib>

int isEndData(int a) { return a == -1 ? 1 : 0; }

namespace {

LNode* newNode() {
    LNode* node = static_cast<LNode*>(std::malloc(sizeof(LNode)));
    if (node == nullptr) std::exit(-2);
    node->next = nullptr;
    return node;
}

}  // namespace

int readNumber(int* value) {
    for (;;) {
        int c = std::getchar();
        while (c != EOF && std::isspace(c)) c = std::getchar();
        // Up to 40 characters of the number are kept for the message.
        char text[48];
        int kept = 0;
        if (c == '+' || c == '-') {
            text[kept++] = static_cast<char>(c);
            c = std::getchar();
        }
        if (c == EOF || !std::isdigit(c)) {
            if (c != EOF) std::ungetc(c, stdin);
            return 0;
        }
        const bool negative = kept == 1 && text[0] == '-';
        // Summed up with a cap, so that any number of digits is safe.
        long long magnitude = 0;
        bool longer = false;
        for (; c != EOF && std::isdigit(c); c = std::getchar()) {
            if (magnitude <= INT_MAX + 1LL) magnitude = magnitude * 10 + (c - '0');
            if (kept < 40) text[kept++] = static_cast<char>(c);
            else longer = true;
        }
        if (c != EOF) std::ungetc(c, stdin);
        text[kept] = '\0';
        const long long number = negative ? -magnitude : magnitude;
        if (number >= INT_MIN && number <= INT_MAX) {
            *value = static_cast<int>(number);
            return 1;
        }
        std::printf("\n%s%s is out of range (a number is from %d to %d); it is left out\n", text,
                    longer ? "..." : "", INT_MIN, INT_MAX);
    }
}

int createList_L(LinkList& L) {
    int count = 0;
    L = newNode();
    int value = 0;
    // The end of the input, or something that is not a number, ends the
    // input early, and the list keeps what was read so far.
    while (readNumber(&value) == 1 && !isEndData(value)) {
        LNode* node = newNode();
        node->data = value;
        node->next = L->next;
        L->next = node;
        ++count;
    }
    L->data = count;
    return 1;
}

int createList_L1(LinkList* pL) { return createList_L(*pL); }

void destroyList_L(LinkList L) {
    while (L != nullptr) {
        LNode* next = L->next;
        std::free(L);
        L = next;
    }
}
