/*
 * Splits a command into words and turns them into numbers or sizes, throwing std::invalid_argument
 * with a message fit to show to whoever wrote the command.
 */
#include "playtest/Words.h"

#include <charconv>
#include <iterator>
#include <sstream>

namespace tarnvale {

Words::Words(const std::string& line) {
    // Reading with >> skips runs of white space, so a blank line has no words.
    std::istringstream stream(line);
    words.assign(std::istream_iterator<std::string>(stream), {});
}

std::string Words::Next() {
    if (words.empty())
        throw std::invalid_argument("An argument is missing");
    std::string word = std::move(words.front());
    words.pop_front();
    return word;
}

std::string Words::Rest() {
    // Starting with Next makes an empty rest throw too.
    std::string rest = Next();
    while (!words.empty())
        rest += ' ' + Next();
    return rest;
}

double Words::Number() {
    const std::string word = Next();
    double number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The whole word must be used up, so "12x" fails, and so do "inf" and "nan", which from_chars
    // itself accepts.
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(number))
        throw std::invalid_argument(word + " is not a number");
    return number;
}

Vec2 ParseSize(const std::string& text) {
    constexpr int kLargest = 8192;
    std::istringstream stream(text);
    int width = 0;
    int height = 0;
    char by = 0;
    stream >> width >> by >> height;
    // Reading the height must reach the end of the text, so "540x1080px" fails.
    if (by != 'x' || !stream.eof() || std::min(width, height) < 1 || std::max(width, height) > kLargest)
        throw std::invalid_argument(text + " is not a size like 540x1080");
    return {width, height};
}

} // namespace tarnvale
