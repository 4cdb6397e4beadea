// Starting the host's CAM session before a CAM command runs.
#pragma once

namespace zentrik {

// In the manufacturing application, starts the CAM session when it is not started yet; elsewhere
// does nothing. Answers the status of the last host call: non-zero means no command may run. A
// session that cannot be asked about or started has been reported to the user; a module that
// cannot be asked is not.
int startCamSessionInManufacturing();

}  // namespace zentrik
