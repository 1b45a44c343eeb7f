// Building the sample list from standard input.
#pragma once

#include <dsview/dsview.h>

// Reads one whole number from standard input as scanf("%d") does, into
// *value; 1 when one was read, 0 at the end of the input or at something
// that is not a number. A number outside int's range is said on standard
// output and left out, and reading goes on with the next.
int readNumber(int* value);

// 1 when a is the value that ends the input (-1), else 0.
int isEndData(int a);

// Reads integers up to -1 into a new list behind a head node that holds
// their count; each new element goes in front, so the list holds them in
// reverse order. Reading also stops where the input ends or holds
// something that is not a number. Returns 1; ends the program with exit
// code -2 when a node cannot be allocated.
int createList_L(LinkList& L);
// The same, writing the new list through pL.
int createList_L1(LinkList* pL);

// Releases the head node and every element.
void destroyList_L(LinkList L);
