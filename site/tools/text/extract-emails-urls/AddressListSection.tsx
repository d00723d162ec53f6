import { memo } from "react";
import { CopyButton, ProgressiveList, ToolSection } from "../../../frame/widgets";
import { copyAllText } from "./extractEmailsUrls";

interface AddressListSectionProps {
  readonly heading: string;
  readonly addresses: readonly string[];
  /** The link each address opens. */
  readonly linkOf: (address: string) => string;
  /** Open the links in a new window (web addresses) rather than in place (mail links). */
  readonly newWindow: boolean;
}

/** Found addresses as links, each with its own "Copy", under a heading with "Copy All". */
export const AddressListSection = memo(function AddressListSection({
  heading,
  addresses,
  linkOf,
  newWindow,
}: AddressListSectionProps) {
  return (
    <ToolSection label={heading} actions={<CopyButton text={copyAllText(addresses)}>Copy All</CopyButton>}>
      <ProgressiveList
        className="address-list"
        items={addresses}
        renderItem={(address) => (
          <li className="address-entry">
            <a
              className="address-link"
              href={linkOf(address)}
              {...(newWindow ? { target: "_blank", rel: "noopener noreferrer" } : {})}
            >
              {address}
            </a>
            <CopyButton text={address} />
          </li>
        )}
      />
    </ToolSection>
  );
});
