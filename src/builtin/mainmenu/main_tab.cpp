#include "builtin/mainmenu/main_tab.h"

namespace wh::builtin {

menu_tab tab_simple_main(const translations& tr) {
    translator t(&tr, "__builtin");
    return {.name = "main",
            .caption = t("Main"),
            .build_page = [] { return build_main_page(); },
            .handle_buttons = [](menu_env& env, const screen_fields& f) { return handle_main_buttons(env, f); },
            // Entering the tab would refresh the online server list; this app has none.
            .on_change = [](menu_env&, tab_change) {}};
}

}  // namespace wh::builtin
