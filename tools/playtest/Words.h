#pragma once

#include "engine/math/Math.h"

#include <deque>
#include <map>
#include <stdexcept>
#include <string>

namespace tarnvale {

/// The words of a command, taken one by one. A missing or unfit word throws.
class Words {
public:
    explicit Words(const std::string& line);

    std::size_t Left() const { return words.size(); }
    std::string Next();
    /// All that is left, with a space between the words.
    std::string Rest();
    double Number();
    float Float() { return static_cast<float>(Number()); }

    template <class T>
    T OneOf(const std::map<std::string, T>& meanings) {
        const std::string word = Next();
        const auto meaning = meanings.find(word);
        if (meaning == meanings.end())
            throw std::invalid_argument("Did not expect " + word);
        return meaning->second;
    }

private:
    std::deque<std::string> words;
};

/// From "540x1080".
Vec2 ParseSize(const std::string& text);

} // namespace tarnvale
