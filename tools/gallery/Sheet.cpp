/*
 * Lays cards out on pages and writes each page as a PNG. Paginate gives the cards their corners,
 * Compose makes a page just large enough for its cards and draws them, and WriteSheets saves the
 * pages one after another. Layout and drawing both rely on the same caption height and picture
 * sizes, so a change to what DrawCard paints must be matched in SizeOf. All pixels pass through
 * Page::Blend.
 */
#include "gallery/Sheet.h"

#include "engine/canvas/text/Font.h"

#include <fmt/format.h>

namespace Gallery
{
namespace
{

using namespace Engine;

/// Small enough that a viewer shows a page pixel for pixel.
constexpr Vector2Int PageSize{1560, 1140};
constexpr int Gap = 6;
constexpr int CaptionHeight = 22;
constexpr float CaptionSize = 14.0f;
constexpr float NoteSize = 12.0f;
constexpr Color Ink = Color::FromHex(0x0b1020);
constexpr Color Panel = Color::FromHex(0x2c3a6b);
constexpr Color TextColor = Color::FromHex(0xf4f7ff);

/// A picture being put together. Its positions count from the top-left corner.
class Page
{
public:
    explicit Page(Vector2Int size) : m_pixels(size) { Fill({}, size, Ink); }

    const Texture& Pixels() const { return m_pixels; }

    void Fill(Vector2Int corner, Vector2Int size, const Color& color)
    {
        ForEachPixel(size, [&](Vector2Int pixel) { Blend(corner + pixel, color); });
    }

    void Draw(Vector2Int corner, Vector2Int size, const Texture& image)
    {
        ForEachPixel(size, [&](Vector2Int pixel) { Blend(corner + pixel, Average(image, pixel, size)); });
    }

    void Write(Vector2Int baseline, std::string_view text, float size)
    {
        // The wide dark pass goes first for the whole text, so that no letter's outline covers its
        // neighbour's face.
        Write(baseline, text, size, 1.5f, Ink);
        Write(baseline, text, size, 0.0f, TextColor);
    }

private:
    template <typename Visit>
    static void ForEachPixel(Vector2Int size, Visit&& visit)
    {
        for (int y = 0; y < size.y; ++y)
        {
            for (int x = 0; x < size.x; ++x)
                visit(Vector2Int(x, y));
        }
    }

    /// Of the image's pixels that fall on one pixel when it is shown at `size`.
    static Color Average(const Texture& image, Vector2Int pixel, Vector2Int size)
    {
        // Both edges are rounded down, so neighbouring pixels share no source pixel when an image
        // shrinks: 512 shown as 256 maps pixel 10 to 20 and 21. When it grows, the count could be
        // 0, and the lower limit of 1 repeats a source pixel instead.
        const Vector2Int first = pixel * image.Size() / size;
        const Vector2Int count = glm::max((pixel + 1) * image.Size() / size - first, 1);
        Color sum = Colors::Clear;
        ForEachPixel(count,
                     [&](Vector2Int step)
                     {
                         const Vector2Int at = first + step;
                         const Color color = image.GetPixel(at.x, image.Height() - 1 - at.y).ToColor();
                         // Colours are weighted by alpha, so that the hidden colour of transparent
                         // pixels does not tint the edges of a sprite; sum.a collects the total
                         // weight.
                         sum = sum + color.WithAlpha(1.0f) * color.a;
                     });
        return sum.a > 0.0f ? (sum * (1.0f / sum.a)).WithAlpha(sum.a / static_cast<float>(count.x * count.y)) : sum;
    }

    void Write(Vector2Int baseline, std::string_view text, float size, float stroke, const Color& color)
    {
        Font& font = Font::Get(true);
        float pen = 0.0f;
        for (const char letter : text)
        {
            // The fraction of the pen goes into the rasterized glyph and the whole part moves it:
            // at 12.3 the glyph is shifted by 0.3 and placed at 12. Glyph rows count upwards,
            // hence the minus signs.
            const GlyphBitmap glyph = font.Rasterize(letter, size, pen - std::floor(pen), stroke);
            const Vector2Int corner = baseline + Vector2Int(FloorToInt(pen) + glyph.Offset.x, -glyph.Offset.y - 1);
            ForEachPixel(glyph.Size,
                         [&](Vector2Int pixel)
                         {
                             const float coverage = glyph.Coverage[pixel.y * glyph.Size.x + pixel.x] / 255.0f;
                             Blend(corner + Vector2Int(pixel.x, -pixel.y), color.WithAlpha(coverage));
                         });
            pen += font.Advance(letter) * size;
        }
    }

    void Blend(Vector2Int pixel, const Color& color)
    {
        // Whatever sticks out of the page is dropped here, so callers need not clip. The texture's
        // rows count from the bottom, so y is flipped below, and the page stays opaque whatever is
        // laid on it.
        if (pixel != glm::clamp(pixel, Vector2Int(0), m_pixels.Size() - 1))
            return;
        const int row = m_pixels.Height() - 1 - pixel.y;
        const Color below = m_pixels.GetPixel(pixel.x, row).ToColor();
        m_pixels.SetPixel(pixel.x, row, Color32::From(Lerp(below, color, color.a).WithAlpha(1.0f)));
    }

    Texture m_pixels;
};

struct PlacedCard
{
    // Points into the span given to Paginate, which has to outlive the pages.
    const Card* Content;
    Vector2Int Corner;
};

// Pictures touch, so their widths add up and the tallest sets the height; a long caption can widen
// the card.
Vector2Int SizeOf(const Card& card)
{
    float captionWidth = 0.0f;
    for (const char letter : card.Caption)
        captionWidth += Font::Get(true).Advance(letter) * CaptionSize;

    Vector2Int size;
    for (const Card::Picture& picture : card.Pictures)
        size = {size.x + picture.Size.x, std::max(size.y, picture.Size.y)};
    return {std::max(size.x, CeilToInt(captionWidth)), size.y + CaptionHeight};
}

std::vector<std::vector<PlacedCard>> Paginate(std::span<const Card> cards)
{
    std::vector<std::vector<PlacedCard>> pages;
    Vector2Int pen(Gap);
    int rowHeight = 0;
    for (const Card& card : cards)
    {
        const Vector2Int size = SizeOf(card);
        // Cards of 508 x 276 start at 6, 520 and 1034; a fourth at 1548 would pass 1560 and wraps.
        // A card wider than the page still gets a row to itself, and Compose widens the page for
        // it.
        if (pen.x + size.x > PageSize.x)
            pen = {Gap, pen.y + std::exchange(rowHeight, 0)};
        // Checked after the wrap, since only then is the card's row known.
        if (pages.empty() || pen.y + size.y > PageSize.y)
        {
            pages.emplace_back();
            pen = Vector2Int(Gap);
            rowHeight = 0;
        }
        pages.back().push_back({&card, pen});
        pen.x += size.x + Gap;
        rowHeight = std::max(rowHeight, size.y + Gap);
    }
    return pages;
}

void DrawCard(Page& page, const PlacedCard& card)
{
    page.Write(card.Corner + Vector2Int(0, CaptionHeight - 6), card.Content->Caption, CaptionSize);
    Vector2Int corner = card.Corner + Vector2Int(0, CaptionHeight);
    for (const Card::Picture& picture : card.Content->Pictures)
    {
        page.Fill(corner, picture.Size, Panel);
        page.Draw(corner, picture.Size, *picture.Image);
        page.Write(corner + Vector2Int(5, picture.Size.y - 6), picture.Note, NoteSize);
        corner.x += picture.Size.x;
    }
}

Page Compose(std::span<const PlacedCard> cards)
{
    Vector2Int size;
    for (const PlacedCard& card : cards)
        size = glm::max(size, card.Corner + SizeOf(*card.Content) + Gap);
    Page page(size);
    for (const PlacedCard& card : cards)
        DrawCard(page, card);
    return page;
}

} // namespace

void WriteSheets(std::span<const Card> cards, const std::filesystem::path& stem)
{
    // Without cards there are no pages, and no file is written.
    const auto pages = Paginate(cards);
    for (std::size_t i = 0; i < pages.size(); ++i)
    {
        const std::string file = stem.string() + (pages.size() > 1 ? fmt::format("-{}.png", i + 1) : ".png");
        if (!Compose(pages[i]).Pixels().SavePng(file))
            throw std::runtime_error(fmt::format("{} cannot be written", file));
        fmt::print("{}\n", file);
    }
}

} // namespace Gallery
