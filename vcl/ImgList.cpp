// TImageList: pictures drawn at each size they are shown at, kept for the
// sizes in use.
#include "ImgList.h"

#include "Recipe.h"

#include <algorithm>
#include <compare>
#include <cstdint>
#include <functional>
#include <map>

namespace {

using vcl::graphics::PixelBuffer;

// A board at one ratio shows cells of two widths and two heights at most,
// as the rounding of their places gives them.
constexpr std::size_t MostSizesKept = 4;

} // namespace

// The pictures at each size asked for, each drawn when first asked for: the
// bitmaps that show one picture at one size share its pixels. Every picture
// a bitmap still shows is kept, and the others of the sizes last asked for.
class TImageList::Pictures : public vcl::graphics::PictureStore {
public:
    int Count() const { return FCount; }

    void Add(int count, TPictureDrawing drawing)
    {
        FDrawings.push_back({FCount, count, drawing});
        FCount += count;
    }

    std::shared_ptr<const PixelBuffer> PictureAt(int index, const vcl::graphics::DeviceGrid& grid) const override
    {
        if (index < 0 || index >= FCount)
            return nullptr;
        const Size size{grid.across.DevicePixels(), grid.down.DevicePixels(), vcl::graphics::LineWidth(grid.ratio)};
        auto found = FDrawn.find(size);
        if (found == FDrawn.end()) {
            MakeRoom();
            found = FDrawn.emplace(size, AtSize{}).first;
        }
        AtSize& drawn = found->second;
        drawn.asked = ++FAsked;
        const auto at = static_cast<std::size_t>(index);
        drawn.shown.resize(static_cast<std::size_t>(FCount));
        drawn.kept.resize(static_cast<std::size_t>(FCount));
        if (!drawn.kept[at])
            drawn.kept[at] = drawn.shown[at].lock();
        if (!drawn.kept[at]) {
            drawn.kept[at] = Draw(index, size);
            drawn.shown[at] = drawn.kept[at];
        }
        return drawn.kept[at];
    }

private:
    struct Size {
        int width, height, line;
        auto operator<=>(const Size&) const = default;
    };
    struct AtSize {
        // Each picture drawn at the size, while a bitmap shows it.
        std::vector<std::weak_ptr<const PixelBuffer>> shown;
        // Each picture drawn at the size, while the size is among those
        // last asked for.
        std::vector<std::shared_ptr<const PixelBuffer>> kept;
        std::uint64_t asked = 0;
    };
    struct Drawing {
        int first, count;
        TPictureDrawing draw;
    };

    std::shared_ptr<const PixelBuffer> Draw(int index, const Size& size) const
    {
        for (const Drawing& drawing : FDrawings)
            if (index < drawing.first + drawing.count)
                return std::make_shared<const PixelBuffer>(
                    drawing.draw(index - drawing.first, size.width, size.height, size.line));
        return nullptr;
    }

    // Makes room for a size not asked for before: lets go of the pictures
    // of the sizes asked for longest ago, so that with the new one
    // MostSizesKept sizes are kept, and forgets a size once none of its
    // pictures is kept or shown.
    void MakeRoom() const
    {
        std::vector<std::uint64_t> asked;
        for (const auto& [size, drawn] : FDrawn)
            asked.push_back(drawn.asked);
        std::sort(asked.begin(), asked.end(), std::greater<>());
        const std::uint64_t keptFrom = asked.size() < MostSizesKept ? 0 : asked[MostSizesKept - 2];
        for (auto entry = FDrawn.begin(); entry != FDrawn.end();) {
            AtSize& drawn = entry->second;
            if (drawn.asked < keptFrom)
                drawn.kept.clear();
            const bool shown = std::any_of(drawn.shown.begin(), drawn.shown.end(),
                                           [](const std::weak_ptr<const PixelBuffer>& p) { return !p.expired(); });
            entry = drawn.kept.empty() && !shown ? FDrawn.erase(entry) : std::next(entry);
        }
    }

    int FCount = 0;
    std::vector<Drawing> FDrawings;
    mutable std::map<Size, AtSize> FDrawn;
    mutable std::uint64_t FAsked = 0;
};

TImageList::TImageList(TComponent* owner, int width, int height)
    : TComponent(owner), FWidth(width), FHeight(height), FPictures(std::make_shared<Pictures>())
{
}

TImageList::~TImageList() = default;

int TImageList::Count() const
{
    return FPictures->Count();
}

void TImageList::AddDrawn(int count, TPictureDrawing drawing)
{
    if (count > 0 && drawing)
        FPictures->Add(count, drawing);
}

bool TImageList::GetBitmap(int index, TBitmap* bitmap) const
{
    if (!bitmap || index < 0 || index >= Count())
        return false;
    bitmap->ShowPicture(FPictures, index, FWidth, FHeight);
    return true;
}
