// The almanac's export of the suite's files for a logbook or a spreadsheet: every document of a
// data file (the eight records of MOBEODAT.DAT, ABBEODAT.DAT, SONNEDAT.DAT, STARSDAT.DAT or
// KOMPASS.DAT), or every star of the catalogue OPTSTERN.DAT, as one row (CSV) or one flat JSON
// object (one a line) with named fields. The documents are decoded as the programs decode them:
// the 6-byte real codec, the record's offsets and the document layouts (navcore::
// restore_document), so that what is exported is what the documents program shows.
//
// Fields of every document:
//   record (0..7), number (1..8), latest (the marked one), written (a date was stored),
//   date (YYYY-MM-DD), ut1 (decimal hours) and time (HH:MM:SS) of the voyage data, lat and lon of
//   the dead reckoning (signed degrees, north and east positive), speed (kn), course (degrees),
//   height_of_eye (m), damaged (what is wrong with a document whose counts are out of range; its
//   other fields are then left out)
// Sun and star sights (S, F):
//   sights, erased_lines, active_lines; last_sight_ut1; dr_lat, dr_lon (at the last sight);
//   fix (false when the lines gave none, or the document holds fewer than two sights: the fields
//   of the fix are then left out); fix_lat, fix_lon, fix_direction (degrees), fix_distance_nm
//   (from the dead reckoning); error_radius_nm (three sights or more); ellipse_a_nm,
//   ellipse_b_nm, ellipse_gamma (when the document has an error ellipse); for each sight i (1..): sight<i>_name (as typed),
//   sight<i>_line_name, sight<i>_ut1, sight<i>_time, sight<i>_sextant_altitude (degrees),
//   sight<i>_water, sight<i>_air (degC); for each active line i: line<i>_azimuth,
//   line<i>_intercept, line<i>_residual (degrees of arc, as stored: 60 times the value in NM)
// Twilight preparations (M, A):
//   stars_scanned; earliest_ut1, latest_ut1 (the twilight window); observation_ut1 and dr_lat,
//   dr_lon there; for each sector i (1..8): star<i>_name, star<i>_azimuth, star<i>_ehs; for
//   mars, venus, jupiter, mercury, moon: <body>_state (visible, not visible, not calculated),
//   <body>_azimuth and <body>_ehs; water, air
// Compass checks (K):
//   object (1..8), object_name, star; bearing_ut1, bearing_time; gc, gb, cc, variation; zn (a
//   landmark's true bearing), ge, sec, aea, tcrs, ce, dev (degrees); water, air
// Stars of OPTSTERN.DAT:
//   number (1..50), name, ra_h, dec (degrees), pm_ra_s_per_year, pm_dec_arcsec_per_year,
//   magnitude
//
// CSV: a header row of the field names of the file's kind, then one row per document (a field a
// document does not have is empty), RFC 4180 quoting, CR LF line ends. JSON: one object per
// document, one a line, with the fields the document has. Numbers with the fewest decimals that
// read back to the same 6-byte real of the file; texts in UTF-8.
#pragma once

#include <string>
#include <vector>

namespace almanac {

// A command line the export cannot carry out: the message and the exit code (2 a bad command
// line or a file of no known kind; the classic run-time error number of a file that cannot be
// read: 2 missing, 100 damaged).
struct ExportFailure {
  int code;
  std::string message;
};

// The options of the export besides --json: --csv (the default) and --as=LETTER.
bool is_export_option(const std::string& word);

// stelnav export FILE [--csv|--json] [--as=LETTER]: `words` are the command's words ("export"
// first, its options among them), as_json the global --json. The kind of the file comes from its
// name (the data files' and OPTSTERN.DAT, in any case), or from --as= with a program letter (S,
// F, M, A, K; O for a star catalogue). Returns the text to write; throws ExportFailure.
std::string export_file(const std::vector<std::string>& words, bool as_json);

}  // namespace almanac
