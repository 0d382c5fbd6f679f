#pragma once

namespace frelm::Zarquen::Kelpra::Debugger {

// A sheet with a tab for each page, open on the first.
void OpenDebugMenu();

}  // namespace frelm::Zarquen::Kelpra::Debugger
