#pragma once

namespace zentrik {

constexpr const char* kAboutTitle = "Zentrik 插件版本：V7.0.0.0";
constexpr const char* kAboutWelcome = "欢迎使用 Zentrik NX 插件工具包！\n设计、装配、PMI 与出图的效率工具。";
// The maker's web page; the variable zentrikToolKits_AboutUrl replaces it.
constexpr const char* kDefaultAboutUrl = "https://www.zentrik.com";
constexpr const char* kAboutUrlVariable = "zentrikToolKits_AboutUrl";

// The about box: the version in a non-modal window, then the maker's web page in the browser.
void showAboutToolkit();

}  // namespace zentrik
