// The floor a start-up is measured against: a C++ program that does
// nothing, built as the library's programs are.
int main() { return 0; }
