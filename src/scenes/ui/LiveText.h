#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/Text.h"

namespace tarnvale::Ui {

/// Keeps the text on its object up to date with something that no rule writes there.
class LiveText : public Component {
public:
    explicit LiveText(std::function<std::string()> read) : read(std::move(read)) {}

    void LateUpdate() override { Owner().Get<Text>()->text = read(); }

private:
    std::function<std::string()> read;
};

} // namespace tarnvale::Ui
