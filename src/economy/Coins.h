#pragma once

#include <cstdint>

// Coin amounts (the balance, prices, rewards) are 64-bit and kept between 0 and kMaxCoins,
// so no sum of a balance and an amount can overflow and the counter shows every balance.
using Coins = std::int64_t;

inline constexpr Coins kMaxCoins = 999'999'999'999;  // the balance's ceiling: twelve digits

Coins addCoins(Coins balance, Coins amount);  // balance + amount, held within 0..kMaxCoins
