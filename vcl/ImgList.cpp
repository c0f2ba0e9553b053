// TImageList: pictures cut from grids in the program's resources, at each
// ratio they are asked for.
#include "ImgList.h"

#include "Platform.h"
#include "Recipe.h"
#include "vcl/DrawnRatios.h"

#include <algorithm>
#include <map>
#include <optional>

namespace {

namespace platform = vcl::platform;
using vcl::graphics::PixelBuffer;

// The name of the grid drawn for a screen of the given pixel ratio, or
// nothing when none is drawn for it.
std::optional<String> NameAt(const String& name, double ratio)
{
    if (ratio == 1.0)
        return name;
    for (const vcl::DrawnRatio& drawn : vcl::DrawnRatios)
        if (drawn.ratio == ratio)
            return name + String(drawn.suffix);
    return std::nullopt;
}

} // namespace

// The pictures of the grids at each ratio asked for, read when first asked
// for: the bitmaps that show one picture at one ratio share its pixels.
class TImageList::Pictures : public vcl::graphics::PictureStore {
public:
    Pictures(int width, int height) : FWidth(width), FHeight(height) {}

    int Count() const { return static_cast<int>(At(1.0).size()); }

    void Add(const String& resource)
    {
        // Read now, so that a grid that is not there is known now.
        const PictureList ordinary = Read(resource, 1.0);
        At(1.0);
        for (auto& [ratio, pictures] : FAt) {
            const PictureList more = ratio == 1.0 ? ordinary : Read(resource, ratio);
            pictures.insert(pictures.end(), more.begin(), more.end());
        }
        FResources.push_back(resource);
    }

    std::shared_ptr<const PixelBuffer> PictureAt(int index, double ratio) const override
    {
        const auto& pictures = At(ratio);
        if (index < 0 || index >= static_cast<int>(pictures.size()))
            return nullptr;
        return pictures[static_cast<std::size_t>(index)];
    }

private:
    using PictureList = std::vector<std::shared_ptr<const PixelBuffer>>;

    const PictureList& At(double ratio) const
    {
        if (const auto found = FAt.find(ratio); found != FAt.end())
            return found->second;
        PictureList pictures;
        for (const String& resource : FResources) {
            auto more = Read(resource, ratio);
            pictures.insert(pictures.end(), more.begin(), more.end());
        }
        return FAt.emplace(ratio, std::move(pictures)).first->second;
    }

    // The grid's pictures at the ratio.
    PictureList Read(const String& resource, double ratio) const
    {
        // Drawn for this ratio where the program has them; otherwise the
        // ordinary ones, stretched.
        double drawnFor = ratio;
        const std::optional<String> named = NameAt(resource, ratio);
        platform::Pixels grid = named ? platform::Current().ReadPicture(*named) : platform::Pixels();
        if (grid.Empty()) {
            drawnFor = 1.0;
            grid = platform::Current().ReadPicture(resource);
        }
        const int width = platform::DevicePixel(FWidth, drawnFor), height = platform::DevicePixel(FHeight, drawnFor);
        if (grid.Empty() || grid.width < width || grid.height < height)
            throw Exception(u"Cannot read the pictures " + resource);
        const int shownWidth = platform::DevicePixel(FWidth, ratio),
                  shownHeight = platform::DevicePixel(FHeight, ratio);
        const int perRow = grid.width / width;
        const int rows = grid.height / height;
        PictureList pictures;
        for (int i = 0; i < perRow * rows; ++i) {
            const int left = (i % perRow) * width, top = (i / perRow) * height;
            PixelBuffer drawn(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
            for (int y = 0; y < height; ++y) {
                const std::uint32_t* from =
                    grid.argb.data() + static_cast<std::size_t>(top + y) * static_cast<std::size_t>(grid.width) + left;
                // The pictures are opaque, whatever the file says.
                std::transform(from, from + width, drawn.begin() + static_cast<std::ptrdiff_t>(y) * width,
                               [](std::uint32_t p) { return p | 0xFF000000u; });
            }
            if (drawnFor != ratio)
                drawn = vcl::graphics::Stretched({drawn, width, height}, shownWidth, shownHeight);
            pictures.push_back(std::make_shared<const PixelBuffer>(std::move(drawn)));
        }
        return pictures;
    }

    const int FWidth, FHeight;
    std::vector<String> FResources;
    mutable std::map<double, PictureList> FAt;
};

TImageList::TImageList(TComponent* owner, int width, int height)
    : TComponent(owner), FWidth(width), FHeight(height), FPictures(std::make_shared<Pictures>(width, height))
{
}

TImageList::~TImageList() = default;

int TImageList::Count() const
{
    return FPictures->Count();
}

void TImageList::AddGrid(const String& resource)
{
    FPictures->Add(resource);
}

bool TImageList::GetBitmap(int index, TBitmap* bitmap) const
{
    if (!bitmap || index < 0 || index >= Count())
        return false;
    bitmap->ShowPicture(FPictures, index, FWidth, FHeight);
    return true;
}
