/*
 * Hands the command line to the converter, with messages on standard output.
 */
#include <iostream>
#include <string>
#include <vector>

#include "tools/po2tr/po_to_tr.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv, argv + argc);
    return wh::tools::run_po2tr(args, std::cout);
}
