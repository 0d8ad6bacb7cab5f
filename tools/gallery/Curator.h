#pragma once

#include "gallery/Options.h"
#include "gallery/Sheet.h"

namespace Gallery
{

/// Decides what each asset is and writes its sheets. A faulty asset is reported, and the rest are still shown.
class Curator
{
public:
    Curator(std::filesystem::path outputFolder, Options options);

    /// A template or a sprite in detail, or a folder's worth of them side by side.
    void Show(std::string_view path);

    int FailureCount() const { return m_failureCount; }

private:
    struct Collection
    {
        std::vector<Card> Models;
        std::vector<Card> Effects;
        std::vector<Card> Sprites;
    };

    void AddTemplate(const std::string& path, bool inDetail, Collection& collection);
    void Write(std::span<const Card> cards, std::string_view path, std::string_view suffix) const;
    void Attempt(const std::function<void()>& work);

    std::filesystem::path m_outputFolder;
    Options m_options;
    int m_failureCount = 0;
};

} // namespace Gallery
