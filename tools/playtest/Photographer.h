#pragma once

#include "playtest/Tester.h"

#include <map>

namespace Playtest
{

/// Takes a picture of each key moment of a stage, the first time that it comes.
class Photographer
{
public:
    Photographer(Tester& tester, std::string prefix) : m_tester(tester), m_prefix(std::move(prefix)) {}

    /// Before every frame.
    void Watch();

private:
    /// Shoots once it has been happening for so many frames.
    void Moment(const char* name, bool happening, int frames);

    Tester& m_tester;
    std::string m_prefix;
    std::map<std::string_view, int> m_framesSeen;
};

} // namespace Playtest
