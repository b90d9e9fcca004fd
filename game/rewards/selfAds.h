#pragma once
// A panel of the maker's own links, offered once per run of the app. The links are keys of
// the link settings; a panel with no link set stays hidden, and every link opens only
// through the parental gate.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

class selfAds : public engine::Component {
    ENGINE_CLASS(selfAds)

  public:
    std::vector<std::string> URLs;
    engine::Ref<engine::Object> parentAd;

    void start() override;

    void gotURL(int index);
    // The panel's close button.
    void btn_close();
};
