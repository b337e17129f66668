// The start of every target that reads one file of the game's content.
#include "Files.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    kestal::fuzz::setUpGame();
    return 0;
}
