#pragma once

// One photo of a report as the photo pages plan it: the stored picture size decides the
// orientation, so planning needs no decoded picture.
struct PhotoIdent {
    int id = 0;
    int category = 0;
    int imageWidth = 0;
    int imageHeight = 0;

    // A square photo counts as landscape.
    bool isLandscape() const { return imageHeight <= imageWidth; }
};

// Arrangement of one photo page; below 10 the page starts with a landscape photo.
enum PhotoPageLayout {
    OneLandscape = 1,
    TwoLandscape = 2,
    LandscapePortrait = 3,
    ThreeLandscape = 4,
    LandscapeTwoPortrait = 5,
    OnePortrait = 10,
    TwoPortrait = 11,
    PortraitLandscape = 12,
    ThreePortrait = 13,
    TwoPortraitLandscape = 14,
    FourPortrait = 15,
    // One photo that its page's arrangement leaves smaller than it can be: at the top of a page of
    // its own, as large as its caption under it across the body leaves it.
    PhotoAlone = 16,
    // No photo: the caption of the photo page before it goes on.
    CaptionGoesOn = 20,
};
