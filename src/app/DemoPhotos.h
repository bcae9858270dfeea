#pragma once
// DemoPhotos: the photos the program's phone keeps in its saved-photos album, so that the
// background picker's "从相册里选择照片" has something to offer (three plain pictures in three
// tones). The camera takes plain grey pictures dated at the clock's time.
namespace DemoPhotos {

// Puts the demo photos into the platform's photo library (replacing what it held).
void fill();

}  // namespace DemoPhotos
