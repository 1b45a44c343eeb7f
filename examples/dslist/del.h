// Deleting a range of elements from the sample list.
#pragma once

#include <dsview/dsview.h>

// Removes (and frees) every element behind the head node whose value lies
// between mink and maxk, both included, as compare orders them; lowers the
// count in the head node. Returns 0 if L is null, else 1.
int delElems(LinkList L, int mink, int maxk, int (*compare)(int, int));
