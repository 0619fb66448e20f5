#pragma once

// The names under which the program keeps its settings and per-user files.
namespace ProgramIdentity {

inline constexpr char OrganisationName[] = "Maravel LLC";
inline constexpr char ProgramName[] = "Orvane";

} // namespace ProgramIdentity
