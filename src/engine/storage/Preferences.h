#pragma once

#include <string>

#include "engine/storage/Json.h"

// Small stored values, which any thread may read and write. A whole number reads as an int, even when it was written
// with a fraction, and any number reads as a float. A value of another type than asked for reads as absent, and is
// dropped with a warning, once the file as it was is kept aside.
//
// Changes reach the disk within a second, and at pause, scene load and exit. They are taken only between frames, so
// that what one frame changes, such as a price paid and a skin bought, is stored together or not at all.
namespace frelm::Preferences {

// Reads them from the open data folder, and keeps them there for the rest of the run. A value in the file that is no
// int, float or text is left out alone, with a warning, and the file as it was is kept aside before it is rewritten.
void Open();

int GetInt(const std::string& key, int fallback = 0);
float GetFloat(const std::string& key, float fallback = 0);
std::string GetString(const std::string& key, const std::string& fallback = {});
bool HasKey(const std::string& key);
Json All();

void SetInt(const std::string& key, int value);
// Stops at the ends of the range of int.
void AddInt(const std::string& key, int amount);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, const std::string& value);
void DeleteKey(const std::string& key);
void DeleteAll();

// Has the changes written at the end of this frame.
void Save();
// Between frames only.
void SaveNow();

}  // namespace frelm::Preferences
