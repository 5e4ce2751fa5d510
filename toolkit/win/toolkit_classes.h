#pragma once
// Makes the toolkit's controls creatable by class name from form resources.
void RegisterToolkitClasses();
