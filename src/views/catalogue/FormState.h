#pragma once

namespace ll {

// Where a record stands for the character: can be got, is current, or lies behind.
enum class FormState { Unknown = -1, Future = 0, Active = 1, Past = 2 };

}  // namespace ll
