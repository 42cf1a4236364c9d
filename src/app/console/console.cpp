#include "app/console/console.h"

#include <iostream>

namespace wh::app {

int run_console(const launch_options&) {
    std::cout << R"({"ok":false,"error":"the console has no world engine yet"})" << std::endl;
    return 1;
}

}  // namespace wh::app
