#pragma once
// One main-menu option: its catalogue and print file, the key and item menus, and each
// display, until the user leaves with Esc.
namespace modara {

class Application;

// Runs option `choice` (1..8). Returns once the user has left it: the print file closed,
// the catalogue store emptied and the status line back on top.
void run_option(Application& app, int choice);

}  // namespace modara
