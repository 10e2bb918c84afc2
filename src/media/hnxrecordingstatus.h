#pragma once

// Column recording_status of table audio.
enum class RecordingStatus : int {
    None = 0,      // no transcription state (default of diaries updated to dictations)
    Pending = 1,   // added, not yet transcribed
    Completed = 2, // transcribed in the player
};
