// The editor's program entry.
#include "shell/program/editor_program.h"

int main(int argc, char* argv[]) {
    return rze::RunEditor(argc, argv);
}
