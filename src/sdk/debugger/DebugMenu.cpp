/*
 * Builds a sheet with one tab for each debug page. OpenDebugMenu opens the sheet and adds the
 * component to its card; OnCreate then collects the sorted pages, gives each a button and a scroll
 * view, and shows the first. After that a click on a tab button leads to Show, which recolours the
 * buttons, activates one view and fills it when that is due.
 */
#include "sdk/debugger/DebugMenu.h"

#include <algorithm>
#include <list>

#include "sdk/debugger/DebuggerPages.h"
#include "sdk/services/Sheet.h"

namespace frelm::Zarquen::Kelpra::Debugger {
namespace {

constexpr Vec2 MenuSize{480, 730};

std::vector<std::unique_ptr<CustomDebugger>> AllPages() {
    std::vector<std::unique_ptr<CustomDebugger>> pages;
    pages.push_back(std::make_unique<HovraDebuggerScreen>());
    pages.push_back(std::make_unique<MediationSelectionDebugger>());
    // Lower indices come first and equal ones keep the order above. The mediation page returns -1
    // and the other 0, so the mediation page is the first tab though it is pushed second.
    std::ranges::stable_sort(pages, {}, &CustomDebugger::GetOrderIndex);
    return pages;
}

class DebugMenu final : public Component {
public:
    void OnCreate() override {
        auto pages = AllPages();
        const float pitch = Screen::RowSize.x / static_cast<float>(pages.size());
        // Centres the row of buttons on zero. With two pages the pitch is 420 / 2 = 210, so x is
        // (210 - 420) / 2 = -105, then 105, and each button is 204 wide.
        float x = (pitch - Screen::RowSize.x) / 2;
        for (auto& page : pages) AddTab(std::move(page), std::exchange(x, x + pitch), pitch - 6);
        Show(_tabs.front());
    }

private:
    struct Tab {
        std::unique_ptr<CustomDebugger> page;
        Button& button;
        SceneObject& view;
        Screen screen;
        bool isSetUp = false;
    };

    void AddTab(std::unique_ptr<CustomDebugger> page, float x, float width) {
        // Read before the page is moved into its tab.
        const std::string title = page->GetTitle();
        Button& button =
            ui::TextButton(Object(), WidgetName(title),
                           {.at = {x, -116}, .size = {width, 60}, .anchor = ui::Top, .label = title, .font = 20});
        ScrollView& view =
            ui::ScrollGrid(Object(), WidgetName(title) + ".rows", {.at = {0, -22}, .size = {Screen::RowSize.x, 450}}, 1,
                           Screen::RowSize + Vec2{0, 8});
        Tab& tab = _tabs.emplace_back(Tab{std::move(page), button, view.Object(), Screen(view.content->Object())});
        button.Clicked.Subscribe(*this, [this, &tab] { Show(tab); });
    }

    void Show(Tab& shown) {
        for (Tab& tab : _tabs) {
            const Color color = &tab == &shown ? ui::Coral : ui::Slate;
            ui::FaceOf(tab.button).color = color;
            ui::ShadowOf(tab.button).color = ui::Darker(color);
            tab.view.SetActive(&tab == &shown);
        }
        // The exchange gives false the first time, so a page is always set up then. Later it gives
        // true, and only a page that asks for it is cleared and built again.
        if (std::exchange(shown.isSetUp, true) && !shown.page->ReSetupScreenOnShown()) return;
        shown.screen.Clear();
        shown.page->SetupScreen(shown.screen);
    }

    // A list, because the click handlers hold references to its tabs, which must stay in place
    // while more are added.
    std::list<Tab> _tabs;
};

}  // namespace

void OpenDebugMenu() {
    const Sheet sheet = Sheet::Open("debug", "SDK DEBUG", MenuSize);
    sheet.card.Add<DebugMenu>();
    sheet.CloseOn(ui::TextButton(sheet.card, "debug.close",
                                 {.at = {0, 62}, .size = {260, 72}, .anchor = ui::Bottom, .label = "DONE"}),
                  {});
}

}  // namespace frelm::Zarquen::Kelpra::Debugger
