#pragma once

// The keys of the reference rows the program's rules name, and the editions it is built in.

// Registration categories, the keys of mdRegTypes.
namespace RegType {
constexpr int SchoolGraduate = 101; // chooses the establishment
constexpr int VocationalGraduate = 102;
constexpr int CollegeGraduate = 103;
constexpr int PenalInstitution = 104; // the penal-institution edition's only category
constexpr int ForeignGraduate = 107;
constexpr int EarlierGraduate = 109;
} // namespace RegType

// Document types, the keys of mdDocTypes.
namespace DocType {
constexpr int Passport = 1;
constexpr int BirthCertificate = 2;
constexpr int OtherPassport = 3;
} // namespace DocType

// KADO_PRISON_EDITION: the general edition, or (any other value) the edition for penal
// institutions, whose rows are marked with that value.
constexpr int kGeneralEdition = 0;
