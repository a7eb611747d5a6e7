#pragma once
// The named values of the program-wide modes.
#include <cstdint>

// Who opened the duel a replay keeps (GameMode).
enum GameModeValue : uint8_t { kNoDuelMode = 0, kFirstCastleMode = 1, kNewCastleMode = 2, kPracticeMode = 255 };
// How the player plays a duel (InputDevice).
enum InputDeviceValue : int16_t { kMouseInput = 0, kKeyboardInput = 1 };
// The main window's menu modes (SetMenu): the duel and the scenes, the title, the castle maps.
enum MenuMode : int16_t { kMenuDuel = 0, kMenuTitle = 1, kMenuMaps = 2 };
