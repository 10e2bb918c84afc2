#pragma once

// What a row of table company is: a person (list 1), a trade or firm (list 2), or the frozen
// copy of either that a locked daily report keeps.
enum class CompanyCategory : int { CompanyCopy = -2, PersonCopy = -1, Person = 1, Company = 2 };
