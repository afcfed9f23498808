/*
 * Names the general codes once, so that PlxAC and PlxAppCode take them in by inheritance and stay
 * in step.
 */
#pragma once

namespace pelluna {

/// The general application codes that PlxAC and PlxAppCode both carry. 12 and 13 are named in each, differently.
struct PlxCommonAC {
  static constexpr int ILG = -1;
  static constexpr int OK = 0;
  static constexpr int CONTINUE = 1;
  // PlxSession gives this code, with the result code SERIALIZE, to a request it cannot encode.
  static constexpr int ERR = 10;
  static constexpr int TYPE = 11;
  static constexpr int INPUT = 14;
  static constexpr int DUP_REQUEST = 15;
  static constexpr int SVC_VER = 16;
  // Only an answer with this code carries a list of codes after its text.
  static constexpr int MULT_ERRS = 17;
  static constexpr int NOT_FOUND = 18;
  static constexpr int NOT_IMPLEMENTED = 19;
  static constexpr int MEMORY = 20;
  static constexpr int NOT_READY = 21;
  static constexpr int STATE = 22;
  static constexpr int PERM = 40;
  static constexpr int XPERM = 41;
  static constexpr int AUTH = 42;
  // A re-login refused with this code makes the session expired; PlxSession counts other refusals
  // as a failed try.
  static constexpr int SESSION = 43;
  static constexpr int NO_SPACE = 50;
  static constexpr int FILE_PATH = 51;
  static constexpr int FILE_NAME = 52;
  static constexpr int FILE = 53;
  static constexpr int FILE_IO = 54;
  static constexpr int FILE_MODE = 55;
  static constexpr int FILE_DAMAGED = 56;
  static constexpr int FILE_ACCESS = 57;
  static constexpr int FILE_NF = 58;
  static constexpr int FILE_RENAME = 59;
  static constexpr int FILE_MOVE = 60;
  static constexpr int FILE_COPY = 61;
  static constexpr int DB = 70;
  static constexpr int DUP_KEY = 71;
  static constexpr int DBRC_UNKNOWN = 72;
};

}  // namespace pelluna
