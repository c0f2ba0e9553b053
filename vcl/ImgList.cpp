// TImageList: pictures cut from a grid in the program's resources, at the
// ratio they are asked for.
#include "ImgList.h"

#include "Platform.h"

#include <algorithm>
#include <cstdio>

namespace {

namespace platform = vcl::platform;

// The name of a picture drawn for a screen of the given pixel ratio:
// NAME_2X for 2, NAME_1_25X for 1.25, NAME itself for 1. Letters, digits and
// underscores only, as every platform's resources allow.
String NameAt(const String& name, double ratio)
{
    if (ratio == 1.0)
        return name;
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, "_%gX", ratio);
    String named = name;
    for (const char* c = suffix; *c; ++c)
        named += *c == '.' ? u'_' : static_cast<char16_t>(*c);
    return named;
}

} // namespace

// The pictures of the grids, read for the ratio last asked for.
class TImageList::Pictures {
public:
    Pictures(int width, int height) : FWidth(width), FHeight(height) {}

    int Count() const { return static_cast<int>(FAt.size()); }

    void Add(const String& resource, double ratio)
    {
        if (ratio != FRatio)
            ReadAll(ratio);
        Read(resource);
        FResources.push_back(resource);
    }

    // Puts picture index, as drawn for the bitmap's ratio, on the bitmap,
    // which is the pictures' size.
    void Put(int index, TBitmap& on)
    {
        if (on.PixelRatio() != FRatio)
            ReadAll(on.PixelRatio());
        if (index < 0 || index >= Count())
            return;
        const TBitmap& picture = *FAt[static_cast<std::size_t>(index)];
        const int width = std::min(picture.PixelWidth(), on.PixelWidth());
        for (int y = 0; y < std::min(picture.PixelHeight(), on.PixelHeight()); ++y)
            std::copy(picture.ScanLine(y), picture.ScanLine(y) + width, on.ScanLine(y));
    }

private:
    void ReadAll(double ratio)
    {
        FAt.clear();
        FRatio = ratio;
        for (const String& resource : FResources)
            Read(resource);
    }

    // Adds the grid's pictures at FRatio.
    void Read(const String& resource)
    {
        // Drawn for this ratio where the program has them; otherwise the
        // ordinary ones, stretched.
        double drawnFor = FRatio;
        platform::Pixels grid = platform::Current().ReadPicture(NameAt(resource, FRatio));
        if (grid.Empty()) {
            drawnFor = 1.0;
            grid = platform::Current().ReadPicture(resource);
        }
        const int width = platform::DevicePixel(FWidth, drawnFor), height = platform::DevicePixel(FHeight, drawnFor);
        if (grid.Empty() || grid.width < width || grid.height < height)
            throw Exception(u"Cannot read the pictures " + resource);
        const int perRow = grid.width / width;
        const int rows = grid.height / height;
        TBitmap drawn(drawnFor);
        drawn.SetSize(FWidth, FHeight);
        const TRect whole = Rect(0, 0, FWidth, FHeight);
        for (int i = 0; i < perRow * rows; ++i) {
            const int left = (i % perRow) * width, top = (i / perRow) * height;
            for (int y = 0; y < height; ++y) {
                const std::uint32_t* from =
                    grid.argb.data() + static_cast<std::size_t>(top + y) * static_cast<std::size_t>(grid.width) + left;
                // The pictures are opaque, whatever the file says.
                std::transform(from, from + width, drawn.ScanLine(y), [](std::uint32_t p) { return p | 0xFF000000u; });
            }
            auto picture = std::make_unique<TBitmap>(FRatio);
            picture->SetSize(FWidth, FHeight);
            picture->Canvas()->CopyRect(whole, drawn.Canvas(), whole);
            FAt.push_back(std::move(picture));
        }
    }

    const int FWidth, FHeight;
    std::vector<String> FResources;
    double FRatio = 0;
    std::vector<std::unique_ptr<TBitmap>> FAt;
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
    FPictures->Add(resource, platform::Current().PixelRatio());
}

bool TImageList::GetBitmap(int index, TBitmap* bitmap) const
{
    if (!bitmap || index < 0 || index >= Count())
        return false;
    bitmap->SetSize(FWidth, FHeight);
    bitmap->Draw([pictures = FPictures, index](TBitmap& on) { pictures->Put(index, on); }, true);
    return true;
}
