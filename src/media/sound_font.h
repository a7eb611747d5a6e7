#pragma once
#include <QString>

// The player's own SoundFont: a file path kept under this key of the "Option"
// section. Without one (or when the file is gone) the standard SoundFonts of
// the system are used.
inline const QString kSoundFontKey = QStringLiteral("SoundFont");
// Hands the stored choice to the audio engine, with the game's tracks, whose
// instruments are the only ones it loads. The command layer runs it by
// itself before the first music command; call it again after the choice has
// changed.
void ApplySoundFontOption();
// Says, once for each choice, in the multimedia error box, which SoundFont of
// the player's could not be used and why. Music goes on with an installed one.
void ReportSoundFontProblem();

// Says, once a run, that the music is off because no SoundFont was found, and
// where one goes. The tracks that cannot sound for that reason show no box.
void TellNoSoundFont();
inline const QString kNoSoundFontText = QStringLiteral(
    "音楽の音色のファイル（SoundFont）が見つからないため、BGM は鳴りません。効果音はこれまでどおり鳴ります。\n"
    "BGM を鳴らすには、パッケージ fluid-soundfont-gm（または timgm6mb-soundfont）をインストールするか、"
    "SoundFont のファイル（.sf2）を /usr/share/sounds/sf2/ に置いてください。"
    "設定ファイル（~/.config/vantrax/settings.ini）の [nr_vantra\\option] に soundfont=ファイルの場所 "
    "と書いても使えます。");
