/*
 * Names the values that tell whether a call as a whole worked, apart from the application code
 * beside it in the header. PlxSession hands an answer with OK to the success handler and one with
 * any other value to the failure handler.
 */
#pragma once

namespace pelluna {

/// The `resultCode` of an answer's header.
struct PlxResultCode {
  static constexpr int INCOMPLETE = -1;
  static constexpr int OK = 0;
  static constexpr int APP = 5;
  static constexpr int APP_DB = 6;
  static constexpr int ERR = 10;
  static constexpr int QUEUE = 11;
  static constexpr int DB = 20;
  static constexpr int DB_QUEUE = 21;
  static constexpr int DB_NO_RETRY = 22;
  static constexpr int NO_MEM = 30;
  static constexpr int COMM = 40;
  static constexpr int CONN_FAILED = 41;
  static constexpr int DISCONNECT = 42;
  static constexpr int SHUTDOWN = 43;
  static constexpr int IO = 44;
  // Also set locally, by PlxTimeoutErrorMessage, without any answer from the server.
  static constexpr int TIMEOUT = 45;
  static constexpr int BUSY = 46;
  static constexpr int COMM_INIT = 47;
  static constexpr int CANCEL = 48;
  static constexpr int WOULD_BLOCK = 49;
  static constexpr int PROTOCOL_VER = 50;
  // Also set locally when a request cannot be encoded.
  static constexpr int SERIALIZE = 51;
  static constexpr int PENDING_IO = 52;
  static constexpr int ASYNC = 53;
  static constexpr int CONN = 54;
  static constexpr int CHNL_CLOSED = 55;
  static constexpr int CONN_EXHST = 56;
  static constexpr int NO_DEST = 57;
  static constexpr int CHRONO = 58;
  static constexpr int NOT_READY = 59;
};

}  // namespace pelluna
