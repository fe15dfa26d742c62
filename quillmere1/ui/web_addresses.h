#pragma once

// The pages the first edition opens in the browser.
inline constexpr char kDonationPageAddress[] =
    "https://quillmere.example.org/quillmere/donate.php?l=en";
inline constexpr char kProductPageAddress[] = "https://quillmere.example.org/quillmere/?l=en";
inline constexpr char kProductPageLabel[] = "quillmere.example.org/quillmere/?l=en";
