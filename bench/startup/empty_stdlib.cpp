// The floor with the C++ runtime loaded, as every program that uses the
// standard library has it (libstdc++, its locale and streams set up): a
// program that writes nothing through std::cout.
#include <iostream>

int main() {
    std::cout << "";
    return 0;
}
