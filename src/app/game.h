// The game as a program starts it.
#pragma once

namespace lumbrel {

// Builds the loading scene, which brings in everything else as the frames go by.
void StartGame();

}  // namespace lumbrel
