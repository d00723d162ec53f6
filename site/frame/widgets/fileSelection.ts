/** The files a drop zone passes on: the first `maxFiles` of those given, when it is set. */
export function keptFiles(files: readonly File[], maxFiles: number | undefined): File[] {
  return maxFiles === undefined ? [...files] : files.slice(0, maxFiles);
}

/** Whether the file chooser lets the user pick several files. */
export function choosesSeveralFiles(multiple: boolean, maxFiles: number | undefined): boolean {
  return multiple || (maxFiles ?? 0) > 1;
}
