#pragma once

namespace Code::UI {

// What the interface root asks of the top coin and soul counters, which live with the pages.
class ICurrencyPanel {
public:
    virtual ~ICurrencyPanel() = default;
    // Shows the counts and starts following the wallet and the pages; once, after the managers.
    virtual void Init() = 0;
};

}  // namespace Code::UI
