#pragma once

#include "Baker/Core/Job.h"
#include "Baker/Pictures/Bitmap.h"

namespace Baker {

/// A part of a drawing, in the units of its width and height, from the top left.
struct Region {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

/// A drawing, with every picture that it places by `<image>` copied into it. Several threads may render one.
class Svg {
public:
    /// Relative references start from `folder`, a folder of sources.
    Svg(Job& job, std::string_view document, const Path& folder = {});
    static Svg Load(Job& job, const Path& source);

    double Width() const { return width; }
    double Height() const { return height; }
    /// The numbers in an attribute of the root element; none if it is absent.
    std::vector<double> Numbers(const std::string& attribute) const;

    /// The whole drawing, with `scale` pixels to each of its units.
    Bitmap Render(double scale = 1) const;
    Bitmap Render(const Region& region, int pixelWidth, int pixelHeight) const;

private:
    std::string text;
    std::map<std::string, std::string> attributes;
    double width = 0;
    double height = 0;
};

} // namespace Baker
