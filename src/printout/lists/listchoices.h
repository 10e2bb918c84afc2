#pragma once

// Bits of the choices the list printout dialog hands every list printout.
namespace ListChoice
{
// ListFilter, a QBitArray of 3 bits.
enum FilterBit { FilterCurrentReport = 0, FilterWithoutCompany = 1, FilterSelectedCompanies = 2 };
// ListSort, a QBitArray of 2 bits.
enum SortBit { SortByDate = 0, SortAscending = 1 };
// The sort criterion of the defect, obstruction and delay lists.
enum SortCriterion { SortByRecordingDate = 0, SortBySecondDate = 1, SortByCompanyName = 2 };
} // namespace ListChoice
