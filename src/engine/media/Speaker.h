#pragma once

namespace skyvale::Speaker {

/// Makes sure that the default output is taking samples from the mixer. It returns at once: the device is found,
/// opened and fed on the sound thread, and closed there after a silence.
void Wake();

} // namespace skyvale::Speaker
