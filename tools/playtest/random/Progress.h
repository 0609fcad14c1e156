#pragma once

#include <map>
#include <string>

namespace tarnvale {

/// Things that a player has and would miss, each as a named figure that only grows.
class Progress {
public:
    /// Money and gems, which are back at the first playable frame.
    static Progress Purse();
    /// Levels, machines, stations and styles, which are all back a few seconds later.
    static Progress Site();

    /// Keeps the higher of each figure.
    void Include(const Progress& other);
    /// Throws if any figure has fallen.
    void CheckKeeps(const Progress& earlier) const;
    std::string ToString() const;

private:
    std::map<std::string, double> figures;
};

} // namespace tarnvale
